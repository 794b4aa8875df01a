/*
 * Decides whether the details suffice for a delivery: `check` marks the empty fields, and a mark
 * goes when its field is filled, the form is reset or the kind of house changes.
 */
#include "places/address/address_details.h"

void AddressDetails::onMade()
{
    // A red mark goes as soon as its field is filled.
    for (const auto& [input, mark] :
         {std::pair(inputApt, &lacksApt), std::pair(inputFloor, &lacksFloor), std::pair(inputEntrance, &lacksEntrance)})
        connect(input, &InputField::edited, this, [input, mark] {
            if (!input->text().trimmed().isEmpty())
                *mark = false;
        });
}

void AddressDetails::reset()
{
    for (InputField* input : {inputApt, inputFloor, inputEntrance, inputCode, inputCommentory})
        input->setText({});
    SetPrivateHouseState(false);
}

void AddressDetails::SetPrivateHouseState(bool state)
{
    isPrivateHouse = state;
    hideMarks();
}

void AddressDetails::hideMarks()
{
    lacksApt = false;
    lacksFloor = false;
    lacksEntrance = false;
}

bool AddressDetails::check()
{
    // A private house needs none of the three, and in a flat's field spaces alone count as empty.
    // The code and the comment are not checked.
    const auto lacks = [this](const InputField* input) { return !isPrivateHouse && input->text().trimmed().isEmpty(); };
    lacksApt = lacks(inputApt);
    lacksFloor = lacks(inputFloor);
    lacksEntrance = lacks(inputEntrance);
    return !lacksApt && !lacksFloor && !lacksEntrance;
}
