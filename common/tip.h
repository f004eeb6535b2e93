#pragma once

class QString;
class QWidget;

/// Shows a tooltip under `widget` at once, wherever the mouse is.
void ShowTip(QWidget& widget, const QString& text);
