/*
 * Registers the two chart font files with Qt's font database once and keeps the family name that
 * the first loaded file reports. It then builds fonts of that family with antialiasing and kerning
 * off and full hinting on. LoadChartFonts loads both weights ahead of time by measuring one digit.
 */
#include "charts/canvas/chart_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace klimora {
namespace {

// Where Debian's fonts-liberation2 installs the face.
constexpr const char* kFontDirectory = "/usr/share/fonts/truetype/liberation2/";
constexpr const char* kFallbackFamily = "Liberation Sans";

QString RegisterChartFont() {
    QString family;
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString(kFontDirectory) + file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // If neither file registers, the family list stays empty, so the fixed family name is
        // used.
        if (family.isEmpty() && !families.isEmpty()) family = families.first();
    }
    return family.isEmpty() ? QString(kFallbackFamily) : family;
}

}  // namespace

QString ChartFontFamily() {
    // A static local is set up only once, and thread-safely, so registration runs only on the
    // first call.
    static const QString family = RegisterChartFont();
    return family;
}

QFont ChartFont(float pointSize, bool bold) {
    QFont font(ChartFontFamily());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

void LoadChartFonts() {
    for (const bool bold : {false, true}) QFontMetricsF(ChartFont(8.0F, bold)).horizontalAdvance(u'0');
}

}  // namespace klimora
