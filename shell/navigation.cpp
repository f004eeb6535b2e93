#include "shell/navigation.h"

#include <QGuiApplication>
#include <QScreen>

#include "shell/menus.h"

namespace {

// The place is that of the client area, not of the frame: a window manager draws the frame only
// once the window is mapped, and a place that includes it drifts by a title bar on every trip.
void ShowAt(Screen& screen, const QRect& place) {
    screen.setGeometry(place);
    screen.show();
    screen.activateWindow();
}

}  // namespace

Navigation::Navigation() {
    ShowNew(MakeMainMenu, *QGuiApplication::primaryScreen());
}

void Navigation::OpenScreen(Screen& menu, ScreenFactory target, OpenOrder order) {
    // An access key clicks after a short delay, by which time its menu may have been left.
    if (!IsCurrent(menu)) {
        return;
    }
    path_.back().placeWhenHidden = menu.geometry();
    if (order == OpenOrder::HideThenShow) {
        menu.hide();
    }
    ShowNew(target, *menu.screen());
    menu.hide();
}

void Navigation::CloseScreen(Screen& screen) {
    if (!IsCurrent(screen)) {
        return;
    }
    // One of the screen's own events is still being handled.
    path_.back().screen.release()->deleteLater();
    path_.pop_back();
    screen.hide();

    if (path_.empty()) {
        QCoreApplication::exit();
    } else {
        ShowAt(*path_.back().screen, path_.back().placeWhenHidden);
    }
}

void Navigation::ShowNew(ScreenFactory factory, const QScreen& display) {
    path_.push_back({factory()});
    Screen& screen = *path_.back().screen;
    screen.Load();

    connect(&screen, &Screen::Closing, this, [this, &screen] { CloseScreen(screen); });
    if (auto* menu = qobject_cast<Menu*>(&screen)) {
        connect(menu, &Menu::Chosen, this, [this, menu](ScreenFactory target, OpenOrder order) {
            OpenScreen(*menu, target, order);
        });
    }

    QRect place = screen.rect();
    place.moveCenter(display.availableGeometry().center());
    ShowAt(screen, place);
}

bool Navigation::IsCurrent(const Screen& screen) const {
    return !path_.empty() && path_.back().screen.get() == &screen;
}
