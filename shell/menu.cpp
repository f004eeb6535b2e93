/*
 * Builds the buttons of a menu and turns clicks into signals. Openers only emit Chosen, and leave
 * building and showing the screen to Navigation.
 */
#include "shell/menu.h"

#include "common/fonts.h"
#include "common/group_frame.h"

Menu::Menu(const WindowDesign& window, OpenOrder order) : Screen(window), order_(order) {}

QWidget* Menu::AddFrame(const QString& name, const QString& caption, Area place) {
    auto* frame = new GroupFrame(name, caption, this);
    frame->setFont(SansFont(kSmallPoints));
    frame->setGeometry(Pixels(place));
    return frame;
}

// With a frame given, the place counts from the frame's corner, not the window's.
Button& Menu::AddButton(const MenuButton& design) {
    auto* button =
        new Button(design.name, design.caption, design.frame != nullptr ? design.frame : this);
    button->setFont(SansFont(design.points));
    button->setGeometry(Pixels(design.place));
    // Only the first button finds no focus set, so it is the one that starts with it.
    if (focusWidget() == nullptr) {
        button->setFocus();
    }
    return *button;
}

void Menu::AddOpener(const MenuButton& design, ScreenFactory target) {
    connect(&AddButton(design), &Button::clicked, this,
            [this, target] { emit Chosen(target, order_); });
}

void Menu::AddClose(const MenuButton& design) {
    connect(&AddButton(design), &Button::clicked, this, &Screen::close);
}
