/*
 * Carries one visit to a map screen from show() to its callback, which gets the chosen id and
 * name, or 0 and an empty name if nothing was chosen.
 */
#include "places/map/map_window.h"

#include "foundation/shell/back_stack.h"
#include "places/choice/delivery_hub.h"

void MapWindow::Close()
{
    node()->hide();
    // Taken out before the call, so a second Close() reports nothing and a callback that opens the
    // window again keeps its new one. The name is copied because show() clears the member.
    if (const Callback callback = std::exchange(m_callback, {}))
        callback(m_chosenId, QString(m_chosenName));
}

void MapWindow::show(Callback callback)
{
    m_callback = std::move(callback);
    m_chosenId = 0;
    m_chosenName.clear();
    saving = false;
    // Hidden first, so that the opening animation runs even when the screen is open.
    node()->hide();
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });
}

void MapWindow::sendChoiceAndClose(int id, const QString& name)
{
    m_chosenId = id;
    m_chosenName = name;
    auto* hub = findInScene<DeliveryHub>();
    if (!hub)
        return Close();
    // The save may finish after the window was hidden and opened again; the visit number then
    // differs, and the new visit stays open.
    hub->SaveLastDeliveryData([this, sentIn = visit()] {
        if (sentIn == visit())
            Close();
    });
}

void MapWindow::onHidden()
{
    ++m_visit;
    PressBackManager::CloseLastWindow(this);
    maps().CloseMap();
}
