#pragma once
// Makes the Players dialog and the About dialog, in this order, right after
// the main window, and gives them to it; the main window owns them.

class TFormCBG;

void CreateGameDialogs(TFormCBG& Form);
