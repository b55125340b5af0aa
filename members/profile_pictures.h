// The pictures of the profile-manager part of the section block, drawn by the program itself and
// stored once per run as bitmap files (as the button bar's pictures are).
#pragma once

// The manager's picture, 56 x 49 pixels: a catalogue card with the outlines of a rolled I, channel
// and angle section. Its background is the key colour PROFILE_PICTURE_KEY_RGB, so that the area
// shows through. "" when the file could not be stored.
const char *Profile_Manager_Picture(void);
// The strip of the "Profilmanager aufrufen" button: four pictures of 50 x 24 pixels side by side
// (not enabled, enabled, under the pointer, pressed) on white, the button's transparent colour.
const char *Profile_Options_Button_Picture(void);

enum { PROFILE_PICTURE_KEY_RGB = 0xFF00FF };
