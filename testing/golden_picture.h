#pragma once
// A picture against its recorded golden PNG, with room for font hinting: a pixel differs when one of its
// channels is off by more than kGoldenChannelTolerance, and the picture matches while no more than
// kGoldenDifferingShare of its pixels differ. Measured on the sketch (233 x 121 pixels, 28 may differ):
// other hinting moves 7 of them, a label moved by 3 pixels 47, an arrow moved by one pixel 76, another
// font family about 100, the minimal platform's text in place of the offscreen one's 136 to 176.
//
// To record the goldens anew after a wanted change of a picture, run the test with ORBEX_REWRITE_GOLDEN=1
// in its environment (e.g. ORBEX_REWRITE_GOLDEN=1 ctest --preset ci -R input.sketch), look at the PNGs it
// wrote and commit them.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace orbex::testing {

inline constexpr int kGoldenChannelTolerance = 64;
inline constexpr double kGoldenDifferingShare = 0.001;

// Empty when picture matches the golden at goldenPath, or when it was written there on request;
// otherwise what differs and where the picture and a map of its differing pixels (red) were written, in
// the test's working folder.
inline QString CompareWithGolden(const QImage& picture, const QString& goldenPath) {
    const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("ORBEX_REWRITE_GOLDEN") != 0) {
        QDir().mkpath(QFileInfo(goldenPath).absolutePath());
        return shown.save(goldenPath) ? QString() : QStringLiteral("could not write %1").arg(goldenPath);
    }
    const QString name = QFileInfo(goldenPath).completeBaseName();
    const QString actualPath = QDir::current().absoluteFilePath(name + QStringLiteral(".actual.png"));
    const QString diffPath = QDir::current().absoluteFilePath(name + QStringLiteral(".diff.png"));
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    if (golden.isNull() || golden.size() != shown.size()) {
        shown.save(actualPath);
        return QStringLiteral("%1 is missing or of another size; the picture is %2 (ORBEX_REWRITE_GOLDEN=1 records it)")
            .arg(goldenPath, actualPath);
    }
    QImage diff = shown;
    qsizetype differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y), g = golden.pixelColor(x, y);
            const int off =
                std::max({std::abs(a.red() - g.red()), std::abs(a.green() - g.green()), std::abs(a.blue() - g.blue())});
            if (off > kGoldenChannelTolerance) {
                ++differing;
                diff.setPixelColor(x, y, Qt::red);
            }
        }
    const qsizetype allowed = static_cast<qsizetype>(kGoldenDifferingShare * shown.width() * shown.height());
    if (differing <= allowed) return {};
    shown.save(actualPath);
    diff.save(diffPath);
    return QStringLiteral(
               "%1 of %2 pixels differ from %3 (at most %4 may); the picture is %5, the differing "
               "pixels in red on it %6")
        .arg(differing)
        .arg(shown.width() * shown.height())
        .arg(goldenPath)
        .arg(allowed)
        .arg(actualPath, diffPath);
}

}  // namespace orbex::testing
