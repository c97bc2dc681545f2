#pragma once
// Gives the main window its Players and About dialogs, right after its
// first frame; the main window owns them. The About box is made at once,
// since a first start shows it; the Players dialog is made the first time
// it opens, so that its form loads neither fonts nor styles before then.

class TFormCBG;

void CreateGameDialogs(TFormCBG& Form);
