#pragma once

class ScriptHost;

// Lets a script be the viewer (`ad watch`, `ad close`) and the app's lifecycle (`app
// background`, `app foreground`) for the house network of whichever app is running.
void ConnectAdViewer(ScriptHost& host);
