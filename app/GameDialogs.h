#pragma once
// Gives the main window its Players, statistics and About dialogs, right
// after its first frame; the main window owns them. The About box is made at
// once, since a first start shows it; the Players dialog and the statistics
// window are made the first time they open, so that their forms load neither
// fonts nor styles before then.

class TFormCBG;

void CreateGameDialogs(TFormCBG& Form);
