#pragma once

#include "common/button.h"
#include "common/screen.h"

/// Which comes first when a menu opens a screen: showing the screen, or hiding the menu.
enum class OpenOrder { ShowThenHide, HideThenShow };

/// The two columns of equal buttons that most menus have. Rows count from 1.
struct MenuGrid {
    int rightColumn;
    Size button;

    constexpr Area Left(int row) const { return Cell(kMargin, row); }
    constexpr Area Right(int row) const { return Cell(rightColumn, row); }

private:
    constexpr Area Cell(int left, int row) const {
        constexpr int kRowGap = 105;
        return {left, kMargin + (row - 1) * (button.height + kRowGap), button.width, button.height};
    }
};

struct MenuButton {
    QString name;
    QString caption;
    double points;
    Area place;
    QWidget* frame = nullptr;  ///< The group frame that it stands in, if any.
};

/// A screen of push buttons. They take the focus in the order in which they are added.
class Menu : public Screen {
    Q_OBJECT

signals:
    void Chosen(ScreenFactory target, OpenOrder order);

protected:
    explicit Menu(const WindowDesign& window, OpenOrder order = OpenOrder::ShowThenHide);

    QWidget* AddFrame(const QString& name, const QString& caption, Area place);
    Button& AddButton(const MenuButton& design);
    void AddOpener(const MenuButton& design, ScreenFactory target);
    void AddClose(const MenuButton& design);

private:
    OpenOrder order_;
};
