#pragma once

// Sends what has been drawn to the X server at once rather than whenever Qt next
// flushes: start-up and the drop travel paint without returning to the event loop.
// Does nothing on other platforms.
void FlushDisplay();
