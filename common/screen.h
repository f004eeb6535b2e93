#pragma once

#include <QWidget>
#include <memory>

#include "common/twips.h"

enum class WindowStyle {
    FixedSingle,  ///< Fixed size, close box only.
    Sizable,      ///< Sizing border, minimise and maximise buttons.
    FixedDialog,  ///< Fixed size, close box only, no taskbar button.
};

struct WindowDesign {
    QString name;
    QString caption;
    Size client;
    WindowStyle style = WindowStyle::FixedSingle;
};

/// One window of the program.
///
/// A screen does not know which menu opened it. Its close button and its frame's close command
/// both end in `Closing`, and the navigation does the rest.
class Screen : public QWidget {
    Q_OBJECT

public:
    /// Runs once, when all of the screen's controls exist and before it is first shown.
    virtual void Load() {}

signals:
    void Closing();

protected:
    explicit Screen(const WindowDesign& design);

    void closeEvent(QCloseEvent* event) override;
};

using ScreenFactory = std::unique_ptr<Screen> (*)();
