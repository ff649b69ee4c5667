#include "dialog_font.h"

#include "gbk_qstring.h"
#include "qt_dialog_texts.h"

#include <QFontMetrics>
#include <QStringList>

namespace {

const QString song_family = QStringLiteral("AR PL UMing CN");

// Windows' MulDiv: a * b / c, rounded to the nearest integer.
int mul_div(int a, int b, int c) {
    // Adding half the divisor rounds to nearest for values that are not negative: 9 points give
    // (864 + 36) / 72, so 12 pixels.
    return (a * b + c / 2) / c;
}

QString linux_family(std::string_view gbk_face) {
    if (gbk_face == qt_dialog_texts::song_face)
        return song_family;
    if (gbk_face == "Arial")
        return QStringLiteral("Liberation Sans");
    return from_gbk(gbk_face);
}

} // namespace

QFont dialog_font(std::string_view gbk_face, int points) {
    QFont font;
    font.setFamilies({linux_family(gbk_face), song_family});
    font.setPixelSize(mul_div(points, 96, 72));
    return font;
}

// The Song font is fixed-pitch itself, as NSimSun is: every ASCII character is half as wide as a
// Chinese one.
QFont fixed_pitch_font() {
    QFont font(song_family);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(mul_div(9, 96, 72));
    return font;
}

BaseUnits base_units(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabet_width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing the width of 52 letters by 26 gives twice the average, which is then halved with
    // rounding: 338 gives 13, then 7.
    return {(alphabet_width / 26 + 1) / 2, metrics.height()};
}

QRect to_pixels(const BaseUnits& units, int x, int y, int width, int height) {
    return {mul_div(x, units.width, 4), mul_div(y, units.height, 8), mul_div(width, units.width, 4),
            mul_div(height, units.height, 8)};
}
