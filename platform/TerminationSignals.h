#pragma once
// Ends the program in an orderly way when the session asks it to stop
// (SIGTERM at logout, SIGINT, SIGHUP), so the windows go through their usual
// shutdown and save what they keep. Call once, after the application object
// exists.
//
// The signal ends every event loop running, a message box's or a modal
// dialog's included, and from then on TerminationRequested() holds: message
// boxes return at once without showing (their text goes to stderr), and the
// program entry does not start its message loop. It holds from the moment
// the signal arrives, so a wait outside the event loop can end too.
void QuitOnTerminationSignals();
bool TerminationRequested();
