// The look and lifetime a Qt application needs to run the calculators' dialogs.
#pragma once

// Call once after creating the QApplication: controls are drawn by Qt's Windows style (group
// box titles sit on the frame), boxes use the Song font of Chinese Windows, and the
// application never quits by itself: the dialog's end decides. Every window and box shows the
// program's icon, the resource ":/program-icon.png" linked into it, and the desktop knows the
// program by its start menu entry, named after the program.
void configure_dialog_application();
