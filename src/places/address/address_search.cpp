/*
 * Runs the address search: typed text becomes rows of suggestions, and a pressed row becomes an
 * address that is known to be served. A change waits in `m_wait` before `CheckPlaces` asks the
 * server. A press goes through `resolvePlace` if the row has only an id, then through `checkZone`,
 * and ends with `found` or a message. Leaving the panel raises `m_visit`, which voids the answers
 * still on their way.
 */
#include "places/address/address_search.h"

#include "engine/animation/animator.h"
#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"

void PromptScript::Init(const QString& main, const QString& secondary, Target suggested)
{
    mainText = main;
    secondaryText = secondary;
    target = std::move(suggested);
    // The row may have been used before and still show an earlier press.
    loading = false;
}

void PromptScript::PressSelf()
{
    // The row finds its panel through its parents; outside one, a press does nothing.
    if (auto* search = node()->componentInParents<AutocompleteAddress>())
        search->PressPrompt(*this);
}

void AutocompleteAddress::OpenAutocomplete(const QString& currentAddress)
{
    // Cuts short a closing that may still be under way.
    node()->hide();
    rows->clear();
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });
    input->setText(currentAddress);
    // What is typed replaces the address rather than follows it.
    input->selectAll();
    loading = true;
    // The given text is searched for at once, without the delay that typing has.
    CheckPlaces();
}

void AutocompleteAddress::OnInputChanged()
{
    rows->clear();
    loading = !input->text().trimmed().isEmpty();
    if (!loading)
        return;
    m_wait.stop();
    // Each further change starts the delay afresh. With one second, changes at 0, 0.4 and 0.8
    // seconds lead to one search, at 1.8.
    m_wait = after(maxTimer, [this] {
        // Emptied before the search, because a running `m_wait` means that a newer change is
        // waiting, and the answer would then be dropped.
        m_wait = {};
        CheckPlaces();
    });
}

void AutocompleteAddress::ClearInput()
{
    input->setText({});
    input->select();
    OnInputChanged();
}

void AutocompleteAddress::PressPrompt(PromptScript& row)
{
    // Tests and sets in one step: while one row is being looked up, presses on it or on another
    // are ignored.
    if (std::exchange(isSearching, true))
        return;
    row.loading = true;
    // A bare id has no coordinates yet and must be resolved first; a full address goes straight to
    // the zone check.
    if (const auto* placeID = std::get_if<QString>(&row.target))
        resolvePlace(*placeID);
    else
        checkZone(std::get<GeocodingResponceResults>(row.target));
}

void AutocompleteAddress::Close()
{
    // Raised here as well as in `onHidden`, so that answers are dropped from the start of the
    // closing animation, not from its end.
    ++m_visit;
    PressBackManager::CloseLastWindow(this);
    input->deselect();
    fireTrigger(node(), "Close");
}

// Also covers a panel hidden without `Close`, as `OpenAutocomplete` does when it cuts a closing
// short.
void AutocompleteAddress::onHidden()
{
    ++m_visit;
    m_wait.stop();
    PressBackManager::CloseLastWindow(this);
}

void AutocompleteAddress::CheckPlaces()
{
    // A new search frees the rows for pressing again.
    isSearching = false;
    // An answer counts only if the panel has not been left since the request and no newer change
    // is waiting for its own search.
    const auto isWanted = [this, sentIn = m_visit] { return sentIn == m_visit && !m_wait.isRunning(); };
    server()
        .post("NewApi/GoogleAPI/PlaceAutocomplete.php")
        .withLanguage()
        .field("Input", input->text())
        .then<AutocompleteResponce>(this,
                                    [this, isWanted](const auto& answer) {
                                        if (isWanted())
                                            showSuggestions(answer);
                                    })
        .unreadableFails()
        .failedWith([this, isWanted](const QString& error) {
            if (!isWanted())
                return;
            loading = false;
            showError(error);
        });
}

void AutocompleteAddress::showSuggestions(const AutocompleteResponce& answer)
{
    loading = false;
    // A bare refusal finds nothing, as before; a worded one is told.
    if (!answer.error.text.isEmpty())
        showError(answer.error.text);
    // The provider decides what a row carries: an id still to be resolved, or the whole address.
    // With any other provider no rows are filled.
    if (answer.provider == "Google")
        rows->fill<PromptScript>(answer.predictions.mid(0, maxRows), [](PromptScript& row, const auto& prediction) {
            const AutocompleteResponceFormatting& lines = prediction.structured_formatting;
            row.Init(lines.main_text, lines.secondary_text, prediction.place_id);
        });
    else if (answer.provider == "DaData")
        rows->fill<PromptScript>(answer.results.mid(0, maxRows), [](PromptScript& row, const auto& result) {
            row.Init(result.formatted_address, result.secondary_text, result);
        });
}

template <class Answer>
void AutocompleteAddress::lookUp(Request& request, std::function<void(const Answer&)> handle)
{
    const int sentIn = m_visit;
    request
        .then<Answer>(this,
                      [this, sentIn, handle](const Answer& answer) {
                          if (sentIn == m_visit)
                              handle(answer);
                      })
        .unreadableFails()
        .failedWith([this, sentIn](const QString& error) {
            if (sentIn == m_visit)
                failLookup(error);
        });
}

void AutocompleteAddress::resolvePlace(const QString& placeID)
{
    lookUp<GeocodingResponce>(
        server().post("NewApi/GoogleAPI/GetPlaceByID.php").withLanguage().field("PlaceID", placeID),
        [this](const GeocodingResponce& answer) {
            // A failure can come as an error or only as a status, so both are tested before the
            // result is used.
            if (answer.error || answer.status == "INVALID_REQUEST")
                failLookup(answer.error.wordsOr(localised("Places/NoMatches", "Нет подходящих адресов")));
            else
                checkZone(answer.result);
        });
}

void AutocompleteAddress::checkZone(const GeocodingResponceResults& result)
{
    const GeocodingResponceLocation& point = result.geometry.location;
    // The handler keeps its own copy of the address, because the row it came from may be cleared
    // before the answer arrives.
    lookUp<OrganizationResponce>(server()
                                     .post(OrganizationResponce::path)
                                     .withLanguage()
                                     .field("Lattitude", point.lat)
                                     .field("Longitude", point.lng),
                                 [this, result](const OrganizationResponce& answer) {
                                     if (!answer.success)
                                         return failLookup(answer.whyNotServed());
                                     endLookup();
                                     // Sent before the panel closes, and only for an address that
                                     // is served, so the receiver need not ask about the zone
                                     // again.
                                     emit found(result, answer);
                                     Close();
                                 });
}

void AutocompleteAddress::endLookup()
{
    isSearching = false;
    // The pressed row is not remembered, so the sign is cleared on them all.
    for (PromptScript* row : rows->rows<PromptScript>())
        row->loading = false;
}

void AutocompleteAddress::failLookup(const QString& message)
{
    // The panel and its rows stay, and another suggestion can be pressed at once.
    endLookup();
    showError(message);
}
