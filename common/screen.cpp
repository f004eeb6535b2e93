/*
 * Builds a top-level window from its design, with a fixed or a free size by style, and signals
 * when it gets a close event.
 */
#include "common/screen.h"

#include "common/fonts.h"
#include "common/taskbar.h"

namespace {

Qt::WindowFlags Flags(WindowStyle style) {
    // CustomizeWindowHint switches off Qt's default hints, so the title bar gets just the parts
    // named here.
    const Qt::WindowFlags titleBar = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return Qt::Window |
           (style == WindowStyle::Sizable ? titleBar | Qt::WindowMinMaxButtonsHint : titleBar);
}

}  // namespace

Screen::Screen(const WindowDesign& design) : QWidget(nullptr, Flags(design.style)) {
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setFont(SansFont());
    if (design.style == WindowStyle::Sizable) {
        resize(Pixels(design.client));
    } else {
        setFixedSize(Pixels(design.client));
    }
    // Has to happen before the window is first shown, as KeepOffTaskbar requires.
    if (design.style == WindowStyle::FixedDialog) {
        KeepOffTaskbar(*this);
    }
}

void Screen::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit Closing();
}
