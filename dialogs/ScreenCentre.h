#pragma once
// Places a top-level window in the middle of the screen it is on (the
// primary screen before it has one), keeping it on that screen.

class QWidget;

void CentreOnScreen(QWidget& Window);
