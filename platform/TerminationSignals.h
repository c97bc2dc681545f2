#pragma once
// Ends the message loop in an orderly way when the session asks the program
// to stop (SIGTERM at logout, SIGINT, SIGHUP), so the windows go through
// their usual shutdown and save what they keep. Call once, after the
// application object exists.
void QuitOnTerminationSignals();
