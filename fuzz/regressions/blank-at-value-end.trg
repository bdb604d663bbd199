[M 1]
SegelNr=abcÿ
