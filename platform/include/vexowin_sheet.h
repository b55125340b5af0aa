// Property sheets and their elements: registers, buttons, escape areas, scrollable areas, sliders.
#pragma once
