#include "app/GameDialogs.h"

#include "dialogs/About.h"
#include "dialogs/Players.h"
#include "dialogs/Statistics.h"
#include "store/Records.h"
#include "window/Cbg_main.h"

#include <QObject>

namespace {

// Stands for the Players dialog until it first opens, then opens it.
class TPlayersOnDemand : public QObject, public IPlayersDialog {
public:
    explicit TPlayersOnDemand(TFormCBG& Form) : QObject(&Form), FForm(Form) {}

    void ShowModalForSlot(uint8_t Slot) override { Dialog().ShowModalForSlot(Slot); }

private:
    TDlgPlayers& Dialog() {
        if (!FDialog) {
            // A child of the main window, as its modal dialog must be.
            FDialog = new TDlgPlayers(FForm.Game(), FForm.Roster, &FForm);
            FDialog->SetRecords(FForm.Records.get());
        }
        return *FDialog;
    }

    TFormCBG& FForm;
    TDlgPlayers* FDialog = nullptr;
};

// Stands for the statistics window until it first opens, then opens it: its
// table and layout would read every font and style before the player asked.
class TStatisticsOnDemand : public QObject, public IStatisticsDialog {
public:
    explicit TStatisticsOnDemand(TFormCBG& Form) : QObject(&Form), FForm(Form) {}

    void ShowModal() override {
        if (!FDialog)
            FDialog = new TDlgStatistics(*FForm.Records, &FForm);
        FDialog->ShowModal();
    }

private:
    TFormCBG& FForm;
    TDlgStatistics* FDialog = nullptr;
};

} // namespace

void CreateGameDialogs(TFormCBG& Form) {
    Form.AboutDialog = new TDlgAbout(Form.Context(), Form.GameLibrary(), &Form);
    Form.PlayersDialog = new TPlayersOnDemand(Form);
    Form.StatisticsDialog = new TStatisticsOnDemand(Form);
}
