// The program entry: settings and folders, the display check, one running
// copy, the data-file check, then the windows and the message loop.

#include "app/DisplayCheck.h"
#include "app/GameDialogs.h"
#include "app/InstanceGuard.h"
#include "dialogs/FontWarmUp.h"
#include "dialogs/ScreenCentre.h"
#include "platform/MessageBox.h"
#include "platform/ScaleFactorCheck.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "settings/GameContext.h"
#include "settings/Language.h"
#include "settings/Startup.h"
#include "window/Cbg_main.h"
#include "window/MainFrame.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>
#include <memory>

namespace {

const char* const InstanceMutexName = "CBG32";
const char* const InstanceMessage = "Check for CBG instance";
// The application's title, in window captions and the boxes of the start.
const char* const GameTitle = "Cubango";

// A start that ends before the game runs, after its message was shown.
constexpr int StartFailedStatus = 1;

int Run(TGameContext& Context, TFontWarmUp& Fonts) {
    if (Context.StartupFailed)
        return StartFailedStatus;
    QDir::setCurrent(QString::fromStdString(ExecutableFolder()));
    if (!DisplayIsUsable(DisplayColourBits()))
        return StartFailedStatus;

    TInstanceChannel channel(InstanceMutexName, InstanceMessage);
    // Held until the process ends.
    static TInstanceLock mutex(InstanceMutexName);
    const auto startAnyway = [](qint64 HolderPid) {
        return ShowMessageBox(TMessageKind::mkStartAnywayWarning,
                              QCoreApplication::translate(
                                  "InstanceGuard",
                                  "Another copy of Cubango (process %1) is running but not "
                                  "answering. Start this copy anyway?")
                                  .arg(HolderPid)
                                  .toStdString(),
                              GameTitle) == TMessageAnswer::maYes;
    };
    if (ClaimTheOnlyCopy(mutex, channel, stderr, startAnyway) != TInstanceOutcome::RunThisCopy)
        return 0;
    if (!CheckDataFiles(Context))
        return StartFailedStatus;
    QCoreApplication::processEvents();
    // The application's title. Not set as the display name, which Qt would
    // append to every window's caption.
    QCoreApplication::setApplicationName(GameTitle);
    // The menu entry and the taskbar find the game's icon through this.
    QGuiApplication::setDesktopFileName("org.example.Cubango");

    auto view = std::make_unique<TFormCBG>(Context);
    if (Context.StartupFailed)
        return StartFailedStatus;
    TFormCBG* form = view.get();
    // The menu bar is the first thing to draw text.
    Fonts.Wait();
    auto window = std::make_unique<TMainFrame>(std::move(view));
    channel.OnMessage = [form] { form->InstanceMessageReceived(); };
    // The icon and the dialogs come right after the first frame (or after a
    // second, if the window is never painted): their image readers, fonts
    // and styles are nothing the board view needs.
    bool dialogsMade = false;
    auto makeDialogs = [form, &dialogsMade, &Fonts] {
        if (dialogsMade)
            return;
        dialogsMade = true;
        // Reading the icon loads Qt's image format plug-ins, which nothing
        // of the first frame needs.
        QApplication::setWindowIcon(QIcon(":/icons/cubango-64.png"));
        Fonts.Wait();
        CreateGameDialogs(*form);
        form->FormShow();
    };
    form->OnFirstFrame = makeDialogs;
    QTimer::singleShot(1000, form, makeDialogs);
    window->PlaceAsLastTime();
    window->show();
    // A signal during the start ended the boxes shown so far; end here too.
    const int result = TerminationRequested() ? 0 : QApplication::exec();
    // The roster is saved as the view goes with its window.
    window.reset();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    RefuseUnusableScaleFactor(stderr);
    // Pixel art scales by whole factors only, so every pixel stays a block.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QuitOnTerminationSignals();
    // First, so that even the start-up messages are in the player's language.
    const TLanguage language(QLocale::system(),
                             TranslationsFolder(QString::fromStdString(ExecutableFolder())));
    TGameContext context;
    InitialiseStartup(context);
    // Fontconfig reads its lists beside the start, for the menu bar's text.
    TFontWarmUp fonts(!context.StartupFailed);
    const int result = Run(context, fonts);
    FinaliseStartup(context);
    return result;
}
