#include "fonts.h"

#include <QApplication>
#include <QFont>

namespace tavrisk {

void InstallChineseFonts()
{
    const QStringList fallbacks{QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("Noto Sans CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), fallbacks);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), fallbacks);

    QFont applicationFont(QStringLiteral("Noto Sans CJK SC"), 9);
    applicationFont.setFamilies({QStringLiteral("Noto Sans CJK SC"),
                                 QStringLiteral("WenQuanYi Micro Hei"),
                                 QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")});
    QApplication::setFont(applicationFont);
}

}  // namespace tavrisk
