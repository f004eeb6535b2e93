#pragma once

class QWidget;

/// Makes a window that has not been shown yet a dialog with no taskbar button.
void KeepOffTaskbar(QWidget& window);
