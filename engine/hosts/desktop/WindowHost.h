#pragma once

struct CommandLine;

// Opens the game window and runs until it closes; the exit status of the app.
int RunWindow(const CommandLine& options);
