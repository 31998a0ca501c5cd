#pragma once

namespace dz::app {

// Sends the window system, now, every request the toolkit has written so far; nothing where
// the window system is not X.
//
// On X the toolkit writes a window title through two client libraries, and the second one's
// request waits in that library's buffer until the next turn of the event loop. A title that
// changes every second then costs two turns, each woken by the server's notice of one of the
// two properties; sent together, their notices come back together.
void sendPendingWindowRequests();

}  // namespace dz::app
