/*
 * Creates the dialogs with the main window's data, then publishes them through its hook pointers.
 */
#include "dialogs/GameDialogs.h"

#include "dialogs/About.h"
#include "dialogs/Players.h"
#include "window/Cbg_main.h"
#include "window/Records.h"

void CreateGameDialogs(TFormCBG& Form) {
    // Form serves twice: as the game whose slots are edited and as the Qt parent.
    auto* players = new TDlgPlayers(Form, Form.Roster, &Form);
    auto* about = new TDlgAbout(GameLibrary, &Form);
    players->SetRecords(Form.Records.get());
    Form.PlayersDialog = players;
    Form.AboutDialog = about;
}
