#include "platform/font_spec.h"

#include <QStringList>

std::string ResolveFontFamily(const std::string& family) {
    // The designed faces are not installed here; take the metric-compatible free faces.
    if (family == "Times New Roman" || family == "Times New Roman Special G1") {
        return "Liberation Serif";
    }
    if (family == "System") {
        return "Liberation Sans";
    }
    return family;
}

QFont ToQFont(const FontSpec& spec) {
    QFont font;
    const QString resolved = QString::fromStdString(ResolveFontFamily(spec.Family));
    // The generic fallback keeps text readable where the Liberation faces are missing.
    const bool serif = resolved.contains(QLatin1String("Serif"));
    font.setFamilies(
        QStringList{resolved, serif ? QStringLiteral("serif") : QStringLiteral("sans-serif")});
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(spec.PixelHeight > 0 ? spec.PixelHeight : 13);
    font.setBold(spec.Bold);
    font.setUnderline(spec.Underline);
    return font;
}
