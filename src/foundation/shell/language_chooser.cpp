#include "foundation/shell/language_chooser.h"

#include "engine/text/localisation.h"
#include "foundation/settings/business_kind.h"
#include "foundation/shell/backdrop.h"

void LanguageChooseScript::OpenAsPopup(bool changeOnSelect)
{
    if (popUpObject)
        BlitBlurShader::instance()->OpenPopUp(popUpObject);
    OpenAsWindow(changeOnSelect);
}

void LanguageChooseScript::OpenAsWindow(bool changeOnSelect)
{
    m_changeOnSelect = changeOnSelect;
    for (int row = 0; row < _languages.size(); ++row)
        if (ModGetValue::CheckLanguageMod(_languages[row]->Language()))
            mark(row);
}

void LanguageChooseScript::OnLanguageClick(int index)
{
    if (index < 0 || index >= _languages.size())
        return;
    mark(index);
    if (m_changeOnSelect)
        applySelected();
}

void LanguageChooseScript::OnConfirmClick()
{
    // Closed first, since the change may bring up a message.
    Cancel();
    applySelected();
}

void LanguageChooseScript::OnNextClick()
{
    applySelected();
    setActive(nextObject, true);
    node()->hide();
}

void LanguageChooseScript::Cancel()
{
    BlitBlurShader::instance()->ClosePopUp(popUpObject);
}

void LanguageChooseScript::mark(int index)
{
    m_selected = index;
    for (int row = 0; row < _languages.size(); ++row)
        _languages[row]->SetChecked(row == index);
}

void LanguageChooseScript::applySelected()
{
    if (const LanguagePlateView* row = _languages.value(m_selected))
        localisation().setLanguage(row->Language());
}
