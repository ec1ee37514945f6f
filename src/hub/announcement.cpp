// The window over the login menu. What it says is in its layout.
#include "core/features.h"
#include "core/screen.h"
#include "hub/modules.h"
#include "native/entry_points.h"

namespace game {
namespace {

Screen notes{"ccbbag/UIAnnouncement_21CN", "UISysNotesLayer"};

void UISysNotesHide() { notes.Hide(); }

// The server's announcements are neither asked for nor shown.
void NotesDataCallBack() {}

}  // namespace

void InitAnnouncement() {
  notes.Bind({{"UISysNotesCloseClick", UISysNotesHide}});
  native::Offer("NotesDataCallBack", NotesDataCallBack);
}

void UISysNotesShow() { notes.Show(); }

}  // namespace game
