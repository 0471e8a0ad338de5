// A window's source with a text a user reads left unmarked.
void Avisar() { Mostrar(tr("Abrir")); Mostrar("O arquivo não existe"); }
