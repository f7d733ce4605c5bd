// What the user waits for from the Calculate click to the results window's first picture, against a bare
// dialog opened and painted the same way: each repeated, with the minimum and the median. Run it under a
// display as a user would (xvfb-run -a build/release/bench/first_window_bench); CI runs it once offscreen
// to prove it runs.
//   first_window_bench [REPETITIONS]
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "app/program.h"
#include "ui/results/results_window.h"

namespace orbex {
namespace {

// Notes the time of the first paint of a dialog that isWanted names, then closes that dialog.
class FirstPaint : public QObject {
public:
    FirstPaint(const QElapsedTimer& clock, std::function<bool(QWidget*)> isWanted)
        : clock_(clock), isWanted_(std::move(isWanted)) {}
    void Arm() { painted_ = -1; }
    double Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || painted_ >= 0 || !object->isWidgetType()) return false;
        QWidget* window = static_cast<QWidget*>(object)->window();
        if (!isWanted_(window)) return false;
        painted_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        auto* dialog = static_cast<QDialog*>(window);
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return false;
    }

private:
    const QElapsedTimer& clock_;
    std::function<bool(QWidget*)> isWanted_;
    double painted_ = -1;
};

struct Figures {
    double min, median;
};

Figures Measure(int repetitions, FirstPaint& watch, const std::function<void()>& open) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        watch.Arm();
        open();
        // The window is closed from its first paint; its events are done before the next opens.
        QCoreApplication::processEvents();
        if (watch.Painted() >= 0) times.push_back(watch.Painted());
    }
    if (times.empty()) return {-1, -1};
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

}  // namespace
}  // namespace orbex

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    QTemporaryDir settingsDir;
    QSettings settings(settingsDir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    orbex::Program program(settings, QString());
    program.Start(QString());
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    // The bare dialog: a label and a button, opened modally over the input window as the results window is.
    orbex::FirstPaint bareWatch(clock, [](QWidget* w) { return w->objectName() == QLatin1String("bare"); });
    app.installEventFilter(&bareWatch);
    const orbex::Figures bare = orbex::Measure(repetitions, bareWatch, [&] {
        clock.start();
        QDialog dialog(&program.inputWindow());
        dialog.setObjectName(QStringLiteral("bare"));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("A bare dialog"), &dialog));
        dialog.setWindowModality(Qt::WindowModal);
        dialog.exec();
    });
    app.removeEventFilter(&bareWatch);

    // The example plate of the README: an annular plate with a line load.
    for (const auto& [box, text] : {std::pair{"txtOD", "10"}, std::pair{"txtID", "5"}, std::pair{"txtThick", "0.5"},
                                    std::pair{"txtro", "7.5"}, std::pair{"txtLoad", "10"}}) {
        auto* edit = program.inputWindow().findChild<QLineEdit*>(QLatin1String(box));
        if (!edit) {
            std::fprintf(stderr, "first_window_bench: no box %s\n", box);
            return 1;
        }
        edit->setText(QLatin1String(text));
    }
    auto* calculate = program.inputWindow().findChild<QAbstractButton*>(QStringLiteral("cmdCalc"));
    if (!calculate) {
        std::fprintf(stderr, "first_window_bench: no Calculate button\n");
        return 1;
    }
    orbex::FirstPaint resultsWatch(clock, [](QWidget* w) { return qobject_cast<orbex::ResultsWindow*>(w) != nullptr; });
    app.installEventFilter(&resultsWatch);
    const orbex::Figures results = orbex::Measure(repetitions, resultsWatch, [&] {
        clock.start();
        calculate->click();
    });
    app.removeEventFilter(&resultsWatch);

    if (bare.min < 0 || results.min < 0) {
        std::fprintf(stderr, "first_window_bench: a window was never painted\n");
        return 1;
    }
    std::printf("%-36s %10s %10s\n", "first paint (ms)", "min", "median");
    std::printf("%-36s %10.2f %10.2f\n", "bare dialog", bare.min, bare.median);
    std::printf("%-36s %10.2f %10.2f\n", "Calculate -> results window", results.min, results.median);
    std::printf("%-36s %10.2f %10.2f\n", "ratio", results.min / bare.min, results.median / bare.median);
    return 0;
}
