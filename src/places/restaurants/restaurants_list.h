#pragma once

#include "engine/data/entries.h"
#include "engine/widgets/input_field.h"
#include "foundation/toolkit/pictures/picture_widget.h"
#include "foundation/toolkit/rows/virtual_rows.h"
#include "foundation/toolkit/scroll/scroll_advanced.h"

/// A place as the server describes it in the current language.
struct OrganisationResponce {
    QString title;
    QString description;
    QString thumbnailPicture;
    QString timetableDescription;
    QString phone;
    RECORD(title, description, thumbnailPicture, timetableDescription, phone)
};

struct AllOrganisationsResponce {
    Refusal error;
    json::Entries<OrganisationResponce> organisations;
    RECORD(error, organisations)
};

/// One place's card.
class OrganisationTemplate : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LoadImage, image)
    SCENE_STATE(QString, titleText)
    SCENE_STATE(QString, descriptionText)
    SCENE_STATE(QString, dateText)
    SCENE_STATE(QString, phoneText)
    /// The phone is a number to dial, not some other text.
    SCENE_STATE(bool, canCall)

public:
    void Init(const OrganisationResponce& data);
    /// Opens the dialler, when there is a number.
    Q_INVOKABLE void PressPhone();
};

/// Tells of the brand's places, by name or in the server's order. Searching and sorting each start from the whole list.
class AllOrganisationsScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(AllOrganisationsScript)
    SCENE_REF(VirtualRows, cards)
    SCENE_REF(ScrollAdvanced, scrollOrgs)
    SCENE_REF(InputField, inputSearch)
    SCENE_STATE(bool, hasParent)
    SCENE_STATE(bool, loading)
    SCENE_STATE(bool, filterAZ)

public:
    /// The parent is hidden until the list closes; the tab bar gives none.
    Q_INVOKABLE void Open(Node* parentScreen = nullptr);
    Q_INVOKABLE void Close();
    Q_INVOKABLE void ChangeFilter();
    Q_INVOKABLE void Search();

private:
    void LoadData();
    void layOut(const json::Entries<OrganisationResponce>& places);

    json::Entries<OrganisationResponce> m_places;
    QPointer<Node> m_parentObject;
};
