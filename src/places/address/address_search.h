#pragma once

#include "engine/widgets/input_field.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "places/address/geocoding_records.h"

#include <variant>

class Request;

/// One suggestion's row.
class PromptScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, mainText)
    SCENE_STATE(QString, secondaryText)
    SCENE_STATE(bool, loading)

public:
    /// A place's id, which the server has yet to resolve, or the address itself.
    using Target = std::variant<QString, GeocodingResponceResults>;

    void Init(const QString& main, const QString& secondary, Target suggested);
    Q_INVOKABLE void PressSelf();

    Target target;
};

/// Finds an address by its text, through whichever provider the server uses.
class AutocompleteAddress : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputField, input)
    SCENE_REF(RowPool, rows)
    SCENE_VALUE(int, maxRows, 10)
    /// Seconds from the last change to the search.
    SCENE_VALUE(double, maxTimer, 1)
    SCENE_STATE(bool, loading)

public:
    void OpenAutocomplete(const QString& currentAddress);
    Q_INVOKABLE void OnInputChanged();
    Q_INVOKABLE void ClearInput();
    void PressPrompt(PromptScript& row);
    /// Starts the closing animation, whose end calls `CloseObject`.
    Q_INVOKABLE void Close();
    Q_INVOKABLE void CloseObject() { node()->hide(); }

signals:
    /// The customer picked an address that is served.
    void found(const GeocodingResponceResults& result, const OrganizationResponce& orgData);

protected:
    void onHidden() override;

private:
    void CheckPlaces();
    void showSuggestions(const AutocompleteResponce& answer);
    void resolvePlace(const QString& placeID);
    void checkZone(const GeocodingResponceResults& result);
    /// Runs `handle` with the answer, or ends the lookup with a message, unless the panel has been left meanwhile.
    template <class Answer>
    void lookUp(Request& request, std::function<void(const Answer&)> handle);
    void endLookup();
    void failLookup(const QString& message);

    /// Runs while a change waits for its search.
    Task m_wait;
    bool isSearching = false;
    int m_visit = 0;
};
