// Speed and memory on an otherwise empty X11 desktop. Run it with scripts/bench.

#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "physics/solve_screen.h"
#include "shell/application.h"
#include "shell/navigation.h"

namespace {

using Samples = std::vector<double>;

// Sorts its own copy, so the caller's samples keep their order. Needs at least one sample; of 41
// it takes the one at index 20, of an even count the upper of the middle two.
double Median(Samples samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Cuts the figure out between "VmRSS:" and the next "kB", so a line with 51200 kB gives 50.
double ResidentMebibytes(qint64 process) {
    QFile status(QString("/proc/%1/status").arg(process));
    status.open(QFile::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

double ProcessorMilliseconds(qint64 process) {
    clockid_t clock = 0;
    timespec time{};
    // clock_getcpuclockid returns an error number and clock_gettime returns -1, so zero is the one
    // success value that both share. The clock adds up the time of all threads of the process.
    if (clock_getcpuclockid(static_cast<pid_t>(process), &clock) != 0 ||
        clock_gettime(clock, &time) != 0) {
        qFatal("Cannot read the processor time");
    }
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Programs of their own, seen from outside.

/// Whether anything has been painted in the middle of the display.
bool WindowIsPainted() {
    constexpr int kWidth = 200;
    constexpr int kHeight = 20;
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_screen_t* display = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The root window's image includes the windows that lie over it. On a display of 1920 by 1080
    // the strip starts at x 860 and y 540.
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, display->root,
                      static_cast<int16_t>((display->width_in_pixels - kWidth) / 2),
                      static_cast<int16_t>(display->height_in_pixels / 2), kWidth, kHeight, ~0U),
        nullptr);
    const uint8_t* bytes = xcb_get_image_data(image);
    const std::set<uint8_t> shades(bytes, bytes + xcb_get_image_data_length(image));
    std::free(image);
    // Counts different byte values, not pixels. A desktop of one colour has at most four at 32
    // bits a pixel, while text with smoothed edges brings many more.
    return shades.size() > 8;
}

void WaitUntilPainted(bool painted) {
    while (WindowIsPainted() != painted) {
        QThread::usleep(250);
    }
}

struct Starts {
    Samples milliseconds;
    Samples mebibytes;
};

/// Starts a program, calls `whileIdle` once it has settled, and ends it.
void Start(const QString& program, Starts& starts,
           const std::function<void(qint64)>& whileIdle = {}) {
    QProcess process;
    starts.milliseconds.push_back(Milliseconds([&] {
        process.start(program, QStringList());
        WaitUntilPainted(true);
    }));
    QThread::msleep(200);
    starts.mebibytes.push_back(ResidentMebibytes(process.processId()));
    if (whileIdle) {
        whileIdle(process.processId());
    }
    process.terminate();
    process.waitForFinished();
    // The next start would otherwise find this window still on the display and end its timing at
    // once.
    WaitUntilPainted(false);
}

void MeasureStart(const QString& program, const QString& bareProgram) {
    Starts ours;
    Starts bare;
    // Taking turns spreads any drift in the machine's speed over both programs.
    for (int round = 0; round < 41; ++round) {
        Start(bareProgram, bare);
        Start(program, ours);
    }
    const auto compare = [](const char* what, const Samples& a, const Samples& b) {
        std::printf("%s: %.1f against %.1f, %.2f times the bare program's (aim: 1.15)\n", what,
                    Median(a), Median(b), Median(a) / Median(b));
    };
    compare("First window painted, ms", ours.milliseconds, bare.milliseconds);
    compare("Resident memory, MiB", ours.mebibytes, bare.mebibytes);

    // This extra start also adds a sample to ours, but the medians have been printed by now. The
    // further second of sleep keeps the work of starting out of the five that are measured.
    Start(program, ours, [](qint64 process) {
        QThread::sleep(1);
        const double before = ProcessorMilliseconds(process);
        QThread::sleep(5);
        std::printf("Processor time in 5 s idle at the main menu: %.1f ms\n",
                    ProcessorMilliseconds(process) - before);
    });
}

// The screens, in this process.

/// Works the menus, and waits each time until the new screen has been painted.
class Visitor final : public QObject {
public:
    // The filter on the application sees the events of every object in this thread. It has to be
    // in place before the wait, which ends only with a paint that it has seen.
    Visitor() {
        qApp->installEventFilter(this);
        WaitForPaint();
    }

    // Runs ahead of the widget's own paint handler, and gives false so that the event still gets
    // there. WaitForPaint looks at painted_ only once processEvents has returned, when the
    // painting is done.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            if (auto* screen = qobject_cast<Screen*>(object); screen != nullptr) {
                painted_ = screen;
            }
        }
        return false;
    }

    Screen& Current() const { return *painted_; }

    void Open(QPushButton& opener) {
        opener.click();
        WaitForPaint();
    }

    void Back() {
        Current().close();
        WaitForPaint();
        // processEvents leaves deferred deletions alone, so without this line screens handed to
        // deleteLater would pile up over the rounds and trips.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Calls `visit` at its menu with the button of each calculation screen.
    void ForEachOpener(const std::function<void(QPushButton&)>& visit) {
        for (QPushButton* menuOpener : Current().findChildren<QPushButton*>().first(7)) {
            Open(*menuOpener);
            const QList<QPushButton*> buttons = Current().findChildren<QPushButton*>();
            // The last button is left out; Back closes the menu instead.
            for (QPushButton* opener : buttons.first(buttons.size() - 1)) {
                visit(*opener);
            }
            Back();
        }
    }

private:
    void WaitForPaint() {
        // Forgets the previous screen, so that only a paint from here on ends the loop.
        painted_ = nullptr;
        while (painted_ == nullptr) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    Screen* painted_ = nullptr;
};

/// A press with every input filled, but on a solve screen with the first left empty.
double TimeCalculation(const Screen& screen) {
    const QList<QLineEdit*> fields = screen.findChildren<QLineEdit*>();
    // Result fields get a 7 too; on a CalculationScreen the press empties them before the formulas
    // run. None of this preparation is timed.
    for (QLineEdit* field : fields) {
        field->setText("7");
    }
    if (dynamic_cast<const SolveScreen*>(&screen) != nullptr) {
        fields.first()->clear();
    }
    auto* calculate = screen.findChild<QPushButton*>("Command1");
    return Milliseconds([&] { calculate->click(); });
}

void ReportSlowest(const char* what, const std::map<QString, Samples>& screens, int aim) {
    // Compares medians, so a single slow round cannot make a screen the slowest. The map must not
    // be empty, as the result is dereferenced.
    const auto slowest = std::max_element(
        screens.begin(), screens.end(),
        [](const auto& a, const auto& b) { return Median(a.second) < Median(b.second); });
    std::printf("%s, slowest of %zu screens: %.2f ms on %s (aim: %d)\n", what, screens.size(),
                Median(slowest->second), qUtf8Printable(slowest->first), aim);
}

void MeasureScreens(Visitor& visitor) {
    std::map<QString, Samples> openings;
    std::map<QString, Samples> calculations;
    visitor.ForEachOpener([&](QPushButton& opener) {
        for (int round = 0; round < 21; ++round) {
            const double opening = Milliseconds([&] { visitor.Open(opener); });
            const QString name = visitor.Current().objectName();
            openings[name].push_back(opening);
            calculations[name].push_back(TimeCalculation(visitor.Current()));
            visitor.Back();
        }
    });
    ReportSlowest("Open and paint", openings, 16);
    ReportSlowest("Calculate", calculations, 1);
}

void MeasureTrips(Visitor& visitor) {
    const auto firstButton = [&] { return visitor.Current().findChild<QPushButton*>("Command1"); };
    const auto residentAfter = [&](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            visitor.Open(*firstButton());
            visitor.Back();
        }
        return ResidentMebibytes(QApplication::applicationPid());
    };
    // Goes one menu down, so that a trip opens and closes the screen behind that menu's first
    // button. The first 100 trips let caches fill before growth is counted: 60.0 MiB then and 60.5
    // after 1000 more prints 0.50.
    visitor.Open(*firstButton());
    const double warm = residentAfter(100);
    std::printf("Memory added by 1000 trips: %.2f MiB (aim: 1)\n", residentAfter(1000) - warm);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 3) {
        qFatal("Usage: benchmark PROGRAM BARE_PROGRAM");
    }
    // Runs before this process shows a window of its own, which WindowIsPainted could take for the
    // measured program's.
    MeasureStart(argv[1], argv[2]);

    PrepareApplication();
    Navigation navigation;
    Visitor visitor;
    MeasureScreens(visitor);
    MeasureTrips(visitor);
}
