#pragma once

#include <QFont>

class QColor;
class QWidget;

constexpr double kNormalPoints = 9.75;
constexpr double kSmallPoints = 8.25;

/// The bold face of nearly every text in the program.
QFont SansFont(double points = kNormalPoints);

QFont SerifFont(double points);

/// Names the Liberation fonts as substitutes, for the drawings too. Left to itself, Qt falls back
/// to a much wider face, in which many labels are cut off.
void SubstituteMissingFonts();

void SetTextColour(QWidget& widget, const QColor& colour);
