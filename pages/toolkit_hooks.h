// The toolkit's hooks into the screen: text metrics, the drawing of bars and animations, the
// mouse-wheel switch and the message window.
#pragma once

// Registers their installation with the window library (Plat_Set_Init_RFont_Hook): every
// Init_RFont installs them.
void Kit_Register_Toolkit_Hooks(void);
