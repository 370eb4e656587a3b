#pragma once
// The program's pictures, shipped as Qt resources of the program.

// Makes the pictures (":/images/...") available; safe to call more than once.
void LoadPictures();
