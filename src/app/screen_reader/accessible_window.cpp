// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_reader/accessible_window.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "app/screen_reader/accessible_painted_item.h"
#include "app/screen_reader/accessible_texts.h"
#include "app/window/shown_controls.h"
#include "constants/layout.h"

namespace {

// Qt's interface for the window and its child windows, then one for each painted item.
class AccessibleGameWindow final : public QAccessibleWidget {
public:
    // One AccessiblePaintedItem is made for each layout entry that is not a child window, in
    // layout order. Each is registered so that Qt gives it an id. That order is both the child
    // order and the hit-test priority below.
    AccessibleGameWindow(QWidget& window, const ShownControls& shown)
        : QAccessibleWidget(&window, QAccessible::Window) {
        for (const auto& entry : layout::controls) {
            if (layout::isChildWindow(entry.kind)) continue;
            auto* item = new AccessiblePaintedItem(window, shown, entry.control);
            QAccessible::registerAccessibleInterface(item);
            painted_.push_back(item);
        }
    }
    // Each item is dropped through its id, which removes it from Qt's registry as well as deleting
    // it.
    ~AccessibleGameWindow() override {
        for (auto* item : painted_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }

    // The window's real child widgets come first, then the painted items.
    int childCount() const override { return QAccessibleWidget::childCount() + paintedCount(); }

    // For example, with 10 child widgets and 15 painted items, index 12 gives painted_[2], and
    // index 25 or above gives nullptr.
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        return index - widgets < paintedCount() ? painted_[static_cast<std::size_t>(index - widgets)]
                                                : nullptr;
    }

    // This is the inverse of child(): a painted item's index is the widget count plus its place in
    // painted_. Any other interface is left to the base class.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto item = std::ranges::find(painted_, child);
        if (item == painted_.end()) return QAccessibleWidget::indexOfChild(child);
        return QAccessibleWidget::childCount() + static_cast<int>(item - painted_.begin());
    }

    // Child windows lie above the painted items, and the first painted item above the rest.
    // Of the child windows the last built lies on top.
    QAccessibleInterface* childAt(int x, int y) const override {
        // Child widgets are tried from the last to the first. Only if none holds the point are the
        // painted items tried, first to last.
        for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* widget = QAccessibleWidget::child(i); shows(widget, x, y))
                return widget;
        for (auto* item : painted_)
            if (shows(item, x, y)) return item;
        return nullptr;
    }

    // This is a linear search by control. A control that is a child window has no painted item,
    // and gives nullptr.
    QAccessibleInterface* paintedItem(Control c) const {
        for (auto* item : painted_)
            if (item->control() == c) return item;
        return nullptr;
    }

private:
    // A null interface, a hidden item, or a point outside the item's screen rectangle does not
    // count as a hit.
    static bool shows(const QAccessibleInterface* item, int x, int y) {
        return item && !item->state().invisible && item->rect().contains(x, y);
    }
    int paintedCount() const { return static_cast<int>(painted_.size()); }

    std::vector<AccessiblePaintedItem*> painted_;
};

// The announcer box is recognised by its layout object name together with a ShownControls parent,
// so a same-named widget elsewhere is not taken for it.
bool isAnnouncerBox(const QObject* object) {
    return object->objectName() == QLatin1String(layout::entry(Control::announcerBox).name) &&
           dynamic_cast<const ShownControls*>(object->parent());
}

// Qt asks this factory for an object's interface; the class name is ignored. Returning nullptr
// leaves the object to Qt's own interfaces.
QAccessibleInterface* gameInterfaces(const QString&, QObject* object) {
    // The object must also be a widget, since QAccessibleWidget wraps a QWidget.
    if (const auto* shown = dynamic_cast<const ShownControls*>(object); shown && object->isWidgetType())
        return new AccessibleGameWindow(*static_cast<QWidget*>(object), *shown);
    // Read out as it appears and whenever its text changes, wherever the focus is.
    if (isAnnouncerBox(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

// The event is only sent while a screen reader is active, and only when the window's interface is
// the game's own. Otherwise nothing is sent.
void tell(QWidget& window, Control c, QAccessible::Event what) {
    if (!QAccessible::isActive()) return;
    auto* windowInterface =
        dynamic_cast<AccessibleGameWindow*>(QAccessible::queryAccessibleInterface(&window));
    if (!windowInterface) return;
    QAccessibleEvent event(windowInterface->paintedItem(c), what);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void installAccessibleInterfaces() { QAccessible::installFactory(gameInterfaces); }

// The check for an active screen reader keeps a run without one from building the window's
// interface only to drop it.
void forgetAccessibleInterface(QWidget& window) {
    if (!QAccessible::isActive()) return;
    if (QAccessibleInterface* windowInterface = QAccessible::queryAccessibleInterface(&window))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(windowInterface));
}

// A control whose name is fixed keeps the same name when its caption changes, so only controls
// named by their text announce it.
void tellCaptionChanged(QWidget& window, Control c) {
    if (nameFollowsText(c)) tell(window, c, QAccessible::NameChanged);
}

void tellNameChanged(QWidget& window, Control c) { tell(window, c, QAccessible::NameChanged); }

// Showing and hiding are sent as distinct events, so the screen reader learns which of the two
// happened.
void tellVisibilityChanged(QWidget& window, Control c, bool visible) {
    tell(window, c, visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}
