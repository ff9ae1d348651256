#pragma once

// Keeps the sound libraries' own complaints off the terminal: with no sound card OpenAL Soft
// prints "AL lib: ..." and ALSA a screenful of "ALSA lib ..." lines to standard error, while
// the game already says in one log line that it runs silent. A log level the player set
// (ALSOFT_LOGLEVEL) is kept. Call before the first OpenAL call of the process.
void QuietSoundLibraries();
