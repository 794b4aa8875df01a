/*
 * Applies a component's bindings and notes where keywords are used; each binding looks up its
 * record and returns through SetSetting, which ends in recordUse or reportFailure.
 */
#include "foundation/settings/setting.h"

#include "engine/log.h"

void Setting::ApplySettings()
{
    for (SettingBinding* binding : std::as_const(m_bindings))
        binding->applyThrough(*this);
}

QString Setting::GetSceneObjectPath(const Node* object)
{
    QString path;
    for (; object; object = object->parentNode())
        path.prepend('/' + object->objectName());
    return path;
}

void Setting::recordUse(const SettingBinding& binding)
{
    // The first use of a keyword stays. A binding without an element is entered under its
    // component's node.
    SerializableDictionary& registry = isTemplate ? settings().allPaths : settings().allSceneobjects;
    if (!registry.contains(binding.keyword))
        registry.insert(binding.keyword,
                        isTemplate ? templatePath : GetSceneObjectPath(binding.element() ? binding.element() : node()));
}

void Setting::reportFailure(const SettingBinding& binding, const char* failure)
{
    qCInfo(appLog).noquote() << "Ошибка" << failure << "ключевое слово:" << binding.keyword;
}
