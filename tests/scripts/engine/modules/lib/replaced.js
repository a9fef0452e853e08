module.exports = () => 'replaced';
