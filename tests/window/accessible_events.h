// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <QTest>
#include <ostream>
#include <vector>

// What a screen reader would hear from the window: each accessibility event
// as Qt hands it to the platform, with the role and name it carries then.
// While one of these lives, the events come here instead of to the desktop's
// accessibility bus, which must be on (tests/window/on_accessibility_bus.sh).
class AccessibleEvents {
public:
    struct Heard {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
    };

    AccessibleEvents() {
        heard().clear();
        previous_ = QAccessible::installUpdateHandler(record);
        // Qt hears that the bus is on soon after the application starts.
        if (!QTest::qWaitFor(QAccessible::isActive)) ADD_FAILURE() << "Qt's accessibility is off";
    }
    ~AccessibleEvents() { QAccessible::installUpdateHandler(previous_); }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    static std::vector<Heard>& heard() {
        static std::vector<Heard> events;
        return events;
    }

    // The names heard in events of one type, in order.
    static std::vector<QString> names(QAccessible::Event type) {
        std::vector<QString> found;
        for (const Heard& event : heard())
            if (event.type == type) found.push_back(event.name);
        return found;
    }

private:
    static void record(QAccessibleEvent* event) {
        QAccessibleInterface* source = event->accessibleInterface();
        if (!source) return;
        heard().push_back({event->type(), source->role(), source->text(QAccessible::Name)});
    }

    QAccessible::UpdateHandler previous_;
};

// gtest shows a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
