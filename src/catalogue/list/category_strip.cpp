/*
 * Runs the row of category buttons: a press goes to the selectable passed in with the titles, and
 * a selection comes back through a separate call that only records it and starts the button
 * animations. Each frame then eases the text colours, the slider and, when permitted, the scroll
 * position towards the selected button. The animations are keyed by position counted from 1, while
 * the strip counts from 0, hence the added ones.
 */
#include "catalogue/list/category_strip.h"

#include "engine/time/easing.h"

namespace {
constexpr double ANIMATION_TIME = 0.2;
constexpr double LERP_SMOOTH = 0.5;
constexpr int settlingFrames = 3;
} // namespace

void CategoryScript::Init(int position, const QString& title, ICategorySelectable* mainScript)
{
    m_position = position;
    m_mainScript = mainScript;
    titleText->setText(title);
}

void CategoryScript::PressSelf()
{
    if (m_mainScript)
        m_mainScript->SelectCategory(m_position, false);
}

void CategoriesAnimator::AnimationData::play() const
{
    if (animationObject)
        animationObject->expansion = targetState == Expanded ? progress : 1 - progress;
}

void CategoriesAnimator::AnimationData::start(State state)
{
    progress = 0;
    elapsed = 0;
    isEnded = false;
    targetState = state;
}

void CategoriesAnimator::RegisterCategoryView(int categoryIndex, CategoryScript* categoryView)
{
    // A position seen for the first time gets a finished, shrunk entry, so its button starts at
    // expansion 1 - 1 = 0; a known position applies its present state to the new button at once.
    AnimationData& data = m_animatorsData[categoryIndex];
    data.animationObject = categoryView;
    data.play();
}

void CategoriesAnimator::AnimateByIndex(int categoryIndex, State targetState)
{
    const auto data = m_animatorsData.find(std::max(categoryIndex, 1));
    if (data == m_animatorsData.end())
        return;
    // Stored even when no move can start now; the frame handler compares it with the finished move
    // and starts another if they differ.
    data->wantedState = targetState;
    if (data->isEnded && data->targetState != targetState)
        data->start(targetState);
}

void CategoriesAnimator::onFrame(double frameTime)
{
    for (AnimationData& data : m_animatorsData) {
        if (data.isEnded)
            continue;
        data.elapsed += frameTime;
        data.isEnded = data.elapsed > ANIMATION_TIME;
        data.progress = data.isEnded ? 1 : mix(data.progress, data.elapsed / ANIMATION_TIME, LERP_SMOOTH);
        data.play();
        if (data.isEnded && data.wantedState != data.targetState)
            data.start(data.wantedState);
    }
}

void CategoryStrip::SetCategories(const QStringList& titles, ICategorySelectable* mainScript)
{
    m_buttons.clear();
    buttons->fill<CategoryScript>(titles, [&](CategoryScript& button, const QString& title) {
        button.Init(int(m_buttons.size()), title, mainScript);
        m_buttons.append(&button);
        animator->RegisterCategoryView(int(m_buttons.size()), &button);
    });
    // With position 5 selected and three buttons left this gives 2; with no buttons, min gives -1
    // and max brings it back to 0.
    SetCategory(std::max(0, std::min(m_selected, int(m_buttons.size()) - 1)), false);
    m_settlingFrames = settlingFrames;
}

void CategoryStrip::SetCategory(int value, bool needLerp)
{
    // Without this check, selecting the same category again would start a shrink and queue an
    // expansion behind it, so the button would visibly dip.
    if (value != m_selected)
        animator->AnimateByIndex(m_selected + 1, CategoriesAnimator::Shrinked);
    animator->AnimateByIndex(value + 1, CategoriesAnimator::Expanded);
    m_selected = value;
    m_isCanLerpCategories = needLerp;
}

void CategoryStrip::onCreated()
{
    for (const auto movedByHand : {&ScrollAdvanced::onStartDrag, &ScrollAdvanced::wheeled})
        connect(scrollCategories, movedByHand, this, [this] { m_isCanLerpCategories = false; });
}

void CategoryStrip::onFrame(double frameTime)
{
    const CategoryScript* selected = m_buttons.value(m_selected);
    if (!selected)
        return;
    const bool jumps = m_settlingFrames > 0;
    // The bool counts as 1, so this counts down to 0 and stops there. A share of 1 moves
    // everything the whole way; afterwards a frame of 0.02 s at speed 10 gives 0.2.
    m_settlingFrames -= jumps;
    const double share = jumps ? 1 : categorySpeed * frameTime;

    for (const CategoryScript* button : std::as_const(m_buttons)) {
        const SettingColor& colour = button == selected ? selectedColor : unselectedColor;
        button->titleText->setColor(ease(button->titleText->color(), colour.targetColor, share));
    }
    const Node& button = *selected->node();
    categorySlider->setX(ease(categorySlider->x(), button.x(), share));
    categorySlider->setWidth(ease(categorySlider->width(), button.width(), share));
    if (jumps || m_isCanLerpCategories)
        scrollCategories->SetPosition(ease(scrollCategories->position().x(), centredOn(button), share), 0);
}

double CategoryStrip::centredOn(const Node& button) const
{
    const double window = scrollCategories->viewport->width();
    // Scroll positions run from 0 down to window minus content width. In a window of 300, a button
    // 100 wide at x 400 gives 100 - 400 = -300; one at x 0 gives 100, which is limited to 0.
    const double centred = std::round((window - button.width()) / 2 - button.x());
    return clampOrZero(centred, window - scrollCategories->content->width(), 0);
}
