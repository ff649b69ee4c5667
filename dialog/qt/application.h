// The look and lifetime a Qt application needs to run the calculators' dialogs.
#pragma once

// Call once after creating the QApplication: controls are drawn by Qt's Windows style (group
// box titles sit on the frame), boxes use the Song font of Chinese Windows, and the
// application never quits by itself: the dialog's end decides.
void configure_dialog_application();
