/*
 * Makes a screen when it is first asked for, and tells without making it which classes it could
 * hold and what it is called. made() builds the template next to the holder and keeps the result,
 * a failure included. mayMake() and screenName() read the template's compiled form instead,
 * through Qt's private QML classes, so they depend on how those are built. The functions in
 * scene_refs use all this to turn a wired object, be it a holder or a screen, into the object of
 * the class that a reference wants.
 */
#include "engine/scene/on_demand.h"

#include "engine/log.h"
#include "engine/scene/component.h"

#include <QScopedValueRollback>
#include <private/qqmlcomponent_p.h>
#include <private/qqmldata_p.h>
#include <private/qv4executablecompilationunit_p.h>
#include <private/qv4resolvedtypereference_p.h>

namespace {

using Unit = QV4::ExecutableCompilationUnit;
using Binding = QV4::CompiledData::Binding;

/// The C++ classes, with their bases, of every object that a template's compiled form declares, and of every object
/// in the files of the types that it uses. A delegate's objects count too, although they are made later or never.
class ClassWalk {
public:
    QSet<const QMetaObject*> classes;

    // Takes one object and what its bindings reach, where walkUnit() takes a whole file. A
    // template declared in place shares the compiled unit with the rest of its file, which must
    // not count.
    void walkObject(Unit* unit, int index)
    {
        if (index < 0 || index >= unit->objectCount())
            return;
        addCache(unit, index);
        const QV4::CompiledData::Object* object = unit->objectAt(index);
        walkType(unit, object->inheritedTypeNameIndex);
        for (const Binding* binding = object->bindingsBegin(); binding != object->bindingsEnd(); ++binding)
            if (binding->type() == Binding::Type_Object || binding->type() == Binding::Type_AttachedProperty ||
                binding->type() == Binding::Type_GroupProperty)
                walkObject(unit, int(binding->value.objectIndex));
    }

    void walkUnit(Unit* unit)
    {
        // A unit is marked before its types are followed, so types that use each other do not loop
        // and a shared one is walked once.
        if (!unit || std::exchange(m_walked[unit], true))
            return;
        for (int index = 0; index < unit->objectCount(); ++index)
            addCache(unit, index);
        for (QV4::ResolvedTypeReference* type : std::as_const(unit->resolvedTypes))
            walkReference(unit, type);
    }

private:
    void addClass(const QMetaObject* type)
    {
        // With the bases in the set, mayMake() can answer for a base class with one lookup.
        for (; type; type = type->superClass())
            classes.insert(type);
    }

    void addCache(Unit* unit, int index)
    {
        // An object without a property cache adds nothing. A type extended in QML has a
        // meta-object of its own, so its nearest C++ class is taken.
        if (index < unit->propertyCaches.count())
            if (const QQmlPropertyCache::ConstPtr cache = unit->propertyCaches.at(index))
                addClass(cache->firstCppMetaObject());
    }

    void walkType(Unit* unit, quint32 typeNameIndex)
    {
        if (QV4::ResolvedTypeReference* type = unit->resolvedType(int(typeNameIndex)))
            walkReference(unit, type);
    }

    void walkReference(Unit* from, QV4::ResolvedTypeReference* type)
    {
        addClass(type->type().metaObject());
        // An inline component of the same file is walked where it is used.
        if (const QQmlRefPointer<Unit> unit = type->compilationUnit(); unit && unit.data() != from)
            walkUnit(unit.data());
    }

    QHash<const Unit*, bool> m_walked;
};

// Goes depth first, a node before its components and those before its children. It keeps counting
// after the first match, so that the caller can tell a single match from several; two matching
// components on one node count as two.
QObject* firstOfClass(QQuickItem* item, const QMetaObject* type, int& count, QObject* first = nullptr)
{
    if (auto* node = qobject_cast<Node*>(item)) {
        if (node->metaObject()->inherits(type) && count++ == 0)
            first = node;
        for (Component* component : node->components())
            if (component->metaObject()->inherits(type) && count++ == 0)
                first = component;
    }
    for (QQuickItem* child : item->childItems())
        first = firstOfClass(child, type, count, first);
    return first;
}

/// The value of a root's `name`, set where it is declared or in the file of its type.
QString declaredName(Unit* unit, int index)
{
    // The outermost declaration wins: the root's own bindings come first, then the root of its
    // type's file, and so on for at most 16 files. Only a plain string counts, not a name that an
    // expression computes.
    for (int depth = 0; unit && index >= 0 && index < unit->objectCount() && depth < 16; ++depth) {
        const QV4::CompiledData::Object* object = unit->objectAt(index);
        for (const Binding* binding = object->bindingsBegin(); binding != object->bindingsEnd(); ++binding)
            if (binding->type() == Binding::Type_String && unit->stringAt(int(binding->propertyNameIndex)) == "name")
                return unit->bindingValueAsString(binding);
        QV4::ResolvedTypeReference* type = unit->resolvedType(int(object->inheritedTypeNameIndex));
        const QQmlRefPointer<Unit> next = type ? type->compilationUnit() : QQmlRefPointer<Unit>();
        // A type from the same file ends the search, since index 0 would be that file's root and
        // not the type's own.
        if (!next || next.data() == unit)
            break;
        unit = next.data();
        index = 0;
    }
    return {};
}

/// The screen itself when it is one, else the first object of the class inside it.
QObject* findIn(Node* screen, const QMetaObject* type, bool& isAmbiguous)
{
    // A screen that is of the class itself settles it: matches inside are not counted, and
    // isAmbiguous stays as the caller set it.
    if (screen->metaObject()->inherits(type))
        return screen;
    int count = 0;
    QObject* found = firstOfClass(screen, type, count);
    isAmbiguous = count > 1;
    return found;
}

} // namespace

OnDemand::OnDemand(QQuickItem* parent) : QQuickItem(parent)
{
    // The screen becomes a sibling of the holder and not its child, so this does not hide it.
    setVisible(false);
}

OnDemand::~OnDemand()
{
    if (hasScene())
        scene().forget(this);
}

void OnDemand::componentComplete()
{
    QQuickItem::componentComplete();
    scene().remember(this);
}

Node* OnDemand::made()
{
    // A call that comes back while the screen is being made gets what is there so far, instead of
    // making a second one. After a failure, nothing is tried or reported again.
    if (m_made || m_making || m_failed)
        return m_made;
    if (!m_template || !parentItem()) {
        m_failed = true;
        qWarning().noquote() << declaredAt() << "has no screen to make";
        return nullptr;
    }
    const QScopedValueRollback making(m_making, true);
    qCDebug(appLog).noquote() << "Making" << declaredAt();
    // The template is instantiated below only when this yields no node.
    m_made = scene().finishQuietMaking(this);
    if (!m_made)
        m_made = scene().instantiate(m_template, parentItem());
    m_failed = !m_made;
    // A new child would be drawn in front of all its siblings; this gives it the holder's place in
    // the order.
    if (m_made)
        m_made->stackAfter(this);
    // The result is stored by now, so holders that list each other come to an end: the call that
    // returns here leaves at the first check.
    for (OnDemand* other : std::as_const(alongWith))
        if (other)
            other->made();
    return m_made;
}

bool OnDemand::mayMake(const QMetaObject* type)
{
    if (!m_classes) {
        ClassWalk walk;
        if (QQmlComponentPrivate* made = m_template ? QQmlComponentPrivate::get(m_template) : nullptr) {
            // A start of 0 or more is the index of a template declared inside a larger file; a
            // negative one means that the whole unit is the template.
            if (made->start >= 0)
                walk.walkObject(made->compilationUnit.data(), made->start);
            else
                walk.walkUnit(made->compilationUnit.data());
        }
        m_classes = std::move(walk.classes);
    }
    // True means that the class is declared somewhere in the template, perhaps in a delegate, not
    // that the finished screen will hold it.
    return m_classes->contains(type);
}

QString OnDemand::screenName()
{
    if (!m_name) {
        // Stored before the search, so that a template without a name is not searched again.
        m_name = QString();
        if (QQmlComponentPrivate* made = m_template ? QQmlComponentPrivate::get(m_template) : nullptr) {
            Unit* unit = made->compilationUnit.data();
            // A template declared in place wraps its root.
            int root = 0;
            if (made->start >= 0 && made->start < unit->objectCount()) {
                const QV4::CompiledData::Object* wrapper = unit->objectAt(made->start);
                // The wrapper's first binding leads to the root. Without one, -1 makes
                // declaredName() return an empty name.
                root = wrapper->nBindings > 0 ? int(wrapper->bindingTable()->value.objectIndex) : -1;
            }
            m_name = declaredName(unit, root);
        }
    }
    return *m_name;
}

QString OnDemand::declaredAt() const
{
    const QQmlContext* context = qmlContext(this);
    const QString id = context ? context->nameForObject(this) : QString();
    const QQmlData* data = QQmlData::get(this);
    const QString file = context ? context->baseUrl().fileName() : QString();
    return QString("The screen %1 (%2:%3)").arg(id.isEmpty() ? "on demand" : id, file).arg(data ? data->lineNumber : 0);
}

namespace scene_refs {

QObject* resolve(QObject* wired, const QMetaObject* type, bool make)
{
    auto* holder = qobject_cast<OnDemand*>(wired);
    // Null, an object that already is of the class, and a reference to OnDemand itself are settled
    // here, without making a screen. What goes on is a holder, or an object that may be a screen
    // with the class inside.
    if (!wired || (!holder && wired->metaObject()->inherits(type)) || type->inherits(&OnDemand::staticMetaObject))
        return wired && wired->metaObject()->inherits(type) ? wired : nullptr;
    // A holder, or a screen wired whole, stands for what it holds.
    Node* screen = holder ? (make ? holder->made() : holder->ifMade()) : qobject_cast<Node*>(wired);
    // No warning here: with `make` off, a screen that has not been made yet is an ordinary case.
    if (!screen)
        return nullptr;
    bool isAmbiguous = false;
    QObject* found = findIn(screen, type, isAmbiguous);
    const QString where = holder ? holder->declaredAt() : "The screen " + screen->objectName();
    // An ambiguous reference still gets the first match.
    if (isAmbiguous)
        qWarning().noquote() << where << "holds more than one" << type->className()
                             << "for a reference: wire the one that is meant";
    else if (!found)
        qWarning().noquote() << where << "holds no" << type->className() << "for a reference";
    return found;
}

void makeWhenIdle(QObject* wired)
{
    if (auto* holder = qobject_cast<OnDemand*>(wired))
        holder->whenIdle = true;
}

void check(QObject* wired, const QMetaObject* type, const QObject* owner, const char* name)
{
    // Judges the wiring before any screen is made: a holder by its template, any other object by
    // its own class. A node passes whatever it holds, and resolve() reports later if the class is
    // not in it.
    auto* holder = qobject_cast<OnDemand*>(wired);
    // What a screen wired whole holds is known only once its components have joined.
    if (!wired || (holder ? holder->mayMake(type) : wired->metaObject()->inherits(type) || qobject_cast<Node*>(wired)))
        return;
    qWarning().noquote() << QString("%1 of %2 is wired to %3, which %4 no %5")
                                .arg(name, owner->metaObject()->className(),
                                     holder ? holder->declaredAt() : QString(wired->metaObject()->className()),
                                     holder ? "makes" : "is", type->className());
}

} // namespace scene_refs
