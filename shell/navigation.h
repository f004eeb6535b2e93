#pragma once

#include <QObject>
#include <QRect>
#include <memory>
#include <vector>

#include "shell/menu.h"

/// Owns the screens and moves between them. It shows the main menu when it is created, and ends
/// the program when the main menu is closed.
///
/// The screens that exist are one path down the tree of menus, and only the last is visible. That
/// is why no screen can exist twice.
class Navigation final : public QObject {
public:
    Navigation();

private:
    struct Stop {
        std::unique_ptr<Screen> screen;
        QRect placeWhenHidden = {};
    };

    void OpenScreen(Screen& menu, ScreenFactory target, OpenOrder order);
    void CloseScreen(Screen& screen);

    void ShowNew(ScreenFactory factory, const QScreen& display);
    bool IsCurrent(const Screen& screen) const;

    std::vector<Stop> path_;
};
