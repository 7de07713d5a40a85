// The scene-drawing program writes its frames into /capturas, where the
// browser test reads them.
Module.arguments = ["/capturas"];
