#pragma once

namespace gp {

// Writes the user's data folder (saves, preferences) out to the browser's persistent storage.
// Call after each save or preferences write. The write runs in the background and calls made
// while one is under way are merged into one more. Does nothing outside the browser build.
void WebSyncFiles();

// Shows one named status value to the page as window.gpGame[key] (for example the scene that
// is running), which the page's own scripts and the browser test read. Does nothing outside
// the browser build.
void WebPublish(const char* key, const char* value);

}  // namespace gp
