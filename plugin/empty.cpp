// A room without sources yet still forms its library.
