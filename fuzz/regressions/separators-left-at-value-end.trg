[M 1]
SegelNr=ÿ
