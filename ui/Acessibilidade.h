#pragma once
// What screen readers are told about the program's windows beyond what each
// widget says of itself.

// The program's own top-level windows (output, class, score, help) are plain
// widgets, which Qt describes as panels ("filler"): a screen reader would
// not announce them as windows when they open or get the focus.  Installed
// once; every window made afterwards is described as a window.
void ExporJanelasComoJanelas();

// A checkable button whose check only marks the one chosen (the row
// matrix's form labels, with the property "papelDeBotao"): Qt would call it
// a check box; it is a button that is pressed, and shown pressed when chosen.
// Installed with the windows' description above.
//
// A widget with the property "papelDeAnuncio" is an alert: shown again, a
// screen reader speaks its name wherever the focus is.
